#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class Klickbild;

// The small dialog that names a new game. "übernehmen" hides it with the name in
// txtneuname, "abbrechen" (and Esc) empties the name first.
class frmneuspiel : public QDialog {
    Q_OBJECT
public:
    explicit frmneuspiel(QWidget* hauptfenster);

    static inline const QString vorgabe = QStringLiteral("GeburtstagsFortolan");

    // The name the dialog holds; empty after "abbrechen".
    QString name() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QLabel* Label1 = nullptr;
    QLineEdit* txtneuname = nullptr;
    Klickbild* persdatenlblweiter = nullptr;
    Klickbild* Label2 = nullptr;
    QLabel* lblimpress = nullptr;
};
