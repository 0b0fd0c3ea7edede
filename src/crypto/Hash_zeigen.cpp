/*
 * Lets the user choose a file, computes its checksums in the background and puts the resulting
 * report into the new-text mask. Cancelling the choice or the calculation, or a file refused by
 * the check, ends the process before the mask is touched. A file that cannot be opened for reading
 * still gets a report, only without digests.
 */
#include "crypto/Hash_zeigen.h"

#include "crypto/Datei_gewoehnlich.h"
#include "crypto/logik/Pruefsummen.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Hintergrundarbeit.h"
#include "platform/Uhr.h"
#include "texts/ZttUnitdb4a.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void Hash_zeigen()
{
    ShowMessage(QStringLiteral(
        "Bitte wählen Sie eine beliebige Datei aus. Anschließend werden für diese Datei mehrere Prüfsummen "
        "erstellt.\n\nSie können damit z.B. prüfen, ob Dateien verändert worden sind oder auch beweisen, dass diese "
        "NICHT verändert worden sind.\n\nBei sehr großen Dateien kann der Vorgang ein wenig länger dauern."));
    const QString datei = dialoge().Datei_oeffnen(QString(), QStringLiteral("/home/"));
    if (datei.isEmpty()) {
        ShowMessage(QStringLiteral("Dateiwahl abgebrochen!"));
        return;
    }
    if (!Gewoehnliche_Datei_pruefen(datei))
        return;
    const QDateTime jetzt = uhr().jetzt();
    // Stays empty when the file cannot be opened, which lets the report tell that case from
    // finished digests.
    std::optional<QStringList> digests;
    qint64 groesse = QFileInfo(datei).size();
    if (const std::unique_ptr<QFile> f = Datei_fuer_Digests(datei)) {
        // The size is taken again from the opened file, so it belongs to the same file that is
        // read.
        groesse = f->size();
        // The five digests from one read, away from the window thread.
        QStringList werte;
        // The work refers to werte, groesse and the open file by reference, so these must outlive
        // it.
        const bool fertig = Im_Hintergrund(
            QStringLiteral("Die Prüfsummen werden berechnet ..."), groesse, [&](Hintergrund_Stand& stand) {
                const Digest_Verlauf verlauf{[&stand](qint64 gelesen, qint64) { stand.melden(gelesen); },
                                             &stand.abbruch};
                werte = Pruefsummen_lesen(*f, groesse, verlauf);
            });
        if (!fertig) {
            ShowMessage(QStringLiteral("Prüfsummenberechnung abgebrochen!"));
            return;
        }
        // Reached only after a complete calculation; partial values never enter the report.
        digests = werte;
    }
    const Pruefsummen_Bericht b = Pruefsummen_Bericht_bilden(datei, groesse, digests, jetzt);

    TZttUnitdb4a* m = ZttUnitdb4a;
    m->Felder_fuellen(b.titel, b.text.join(QLatin1Char('\n')), b.hinweis.join(QLatin1Char('\n')));
    Fenster_zeigen(m);
    m->Speichern_fokussieren();
}
