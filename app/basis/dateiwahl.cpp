/*
 * Routes the static open and save calls to one replaceable dialog object, by default a Qt file
 * dialog built on first use. Both directions end in the same helper, which runs the dialog modally
 * and returns one path, or an empty string on cancel.
 */
#include "dateiwahl.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

// Not owned: whoever sets an object here must keep it alive until it is replaced or reset to null.
Dateiwahl* eingesetzt = nullptr;

Dateiwahl& wahl() {
    static Dateidialog dialog;
    return eingesetzt ? *eingesetzt : static_cast<Dateiwahl&>(dialog);
}

QString zeigen(QWidget* eltern, const Dateiwahl::Anfrage& anfrage, bool speichern) {
    QFileDialog dialog(eltern, anfrage.titel, anfrage.vorschlag, anfrage.filter);
    // Qt's own dialog: its texts are set here, so it speaks German on any desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, u"Suchen in:"_s);
    dialog.setLabelText(QFileDialog::FileName, u"Dateiname:"_s);
    dialog.setLabelText(QFileDialog::FileType, u"Dateityp:"_s);
    dialog.setLabelText(QFileDialog::Accept, speichern ? u"Speichern"_s : u"Öffnen"_s);
    dialog.setLabelText(QFileDialog::Reject, u"Abbrechen"_s);
    if (speichern) {
        // A name typed without ".pdf" gets it, and an existing file is replaced only when
        // the user says so.
        const qsizetype punkt = anfrage.filter.lastIndexOf(u"*."_s);
        // The last pattern counts: "PDF-Dateien (*.pdf)" leaves "pdf)" after "*.", cut at the
        // bracket to "pdf". A filter without "*." sets no suffix.
        if (punkt >= 0)
            dialog.setDefaultSuffix(anfrage.filter.mid(punkt + 2).section(u')', 0, 0).section(u' ', 0, 0));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString Dateiwahl::dateioeffnen(QWidget* eltern, const Anfrage& anfrage) {
    return wahl().oeffnen(eltern, anfrage);
}

QString Dateiwahl::dateispeichern(QWidget* eltern, const Anfrage& anfrage) {
    return wahl().speichern(eltern, anfrage);
}

void Dateiwahl::setzeinstanz(Dateiwahl* neu) {
    eingesetzt = neu;
}

QString Dateidialog::oeffnen(QWidget* eltern, const Anfrage& anfrage) {
    return zeigen(eltern, anfrage, false);
}

QString Dateidialog::speichern(QWidget* eltern, const Anfrage& anfrage) {
    return zeigen(eltern, anfrage, true);
}
