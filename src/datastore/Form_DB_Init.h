// The data holder: both database connections, every named query and its
// data source. Created second at start and never shown.
#pragma once

#include "platform/Abfrage.h"
#include "platform/Datenquelle.h"
#include "platform/Verbindung.h"

#include <QWidget>

class TForm_DB_Init : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DB_Init(QWidget* parent = nullptr);

    Verbindung* ZConn1;
    Verbindung* ZWords;

    Abfrage *QText, *QText_ID, *QTextok, *QSchlag, *QSchlagok, *QRubrik, *QRubrikok, *QC, *QC_2, *QE,
        *QESw_gelbe_Liste, *QSchlag_mn_Auswahl, *QWords, *QWords_2, *QWords_3, *QWords_File;

    Datenquelle *DSText, *DSText_ID, *DSTextok, *DSSchlag, *DSSchlagok, *DSRubrik, *DSRubrikok, *DSC, *DSC_2, *DSE,
        *DSESw_gelbe_Liste, *DSSchlag_mn_Auswahl, *DSWords, *DSWords_2, *DSWords_3, *DSWords_File;

    // Size limits of the text and list windows.
    void Flag_Constraints_einstellen();
    // Positions, sizes and limits of every window.
    void Formular_Einstellungen_allg_initial();
    // Applies the two control text sizes.
    void Textgroessen_nn(int buttontexte, int texte);

    // Data-change events.
    void DSTextDataChange();
    void DSTextokDataChange();
    void DSSchlagDataChange();
    void DSRubrikDataChange();
    void DSSchlagokDataChange();

private:
    Abfrage* neue_abfrage(Verbindung* v, const QString& name, const QString& sql, const QStringList& felder);
    Datenquelle* neue_quelle(Abfrage* a, const QString& name);
};

extern TForm_DB_Init* Form_DB_Init;

// Size limits as plain numbers (for the window routine and its tests).
struct Groessengrenzen {
    int max_hoehe = 0;
    int max_breite = 0;
};
Groessengrenzen Groessengrenzen_berechnen(int bildschirm_breite, int bildschirm_hoehe, int ohne_begrenzung);

// The all-texts reloads of QText, QTextok and QText_ID.
void Alle_Texte_laden();
void Alle_Texte_laden_ok();
void Alle_Texte_laden_ID();
