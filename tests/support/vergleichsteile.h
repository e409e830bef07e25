#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstddef>

// The comparison window's controls, found by their names as a user's tools find them.

template <typename T> T* teil(const QWidget* fenster, const char* name) {
    auto* t = fenster->findChild<T*>(QString::fromLatin1(name));
    if (!t)
        qFatal("the comparison window has no %s", name);
    return t;
}

// The field of the k-th winning number, 0..5.
inline QLineEdit* zahlfeld(const QWidget* fenster, std::size_t k) {
    return teil<QLineEdit>(fenster, qPrintable(QStringLiteral("txtzahl%1").arg(k + 1)));
}

inline QList<QLineEdit*> zahlfelder(const QWidget* fenster) {
    QList<QLineEdit*> liste;
    for (std::size_t k = 0; k < 6; ++k)
        liste.append(zahlfeld(fenster, k));
    return liste;
}
