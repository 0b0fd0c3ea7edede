// The two writers of the import window: a text as a plain text file in the
// print folder or the backup folder.
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"
#include "texts/Form_Import.h"
#include "texts/logik/Textexport.h"
#include "texts/logik/Textexport_Datei.h"

namespace {

// The export form of the row: category of QRubrik, keywords of QSchlagok.
Exporttext Aktueller_Exporttext(const Textzeile& zeile)
{
    const TForm_DB_Init* db = Form_DB_Init;
    Exporttext e;
    e.zeile = zeile;
    e.rubrik = db->QRubrik->AsString("rRubrik");
    Abfrage* sw = db->QSchlagok;
    if (!sw->Active())
        sw->Open();
    e.mit_schlagworten = sw->AsString("rID") != "1";
    if (e.mit_schlagworten)
        for (int i = 0; i < sw->RecordCount(); ++i)
            e.schlagworte << sw->Wert(i, "rSchlagw").toString();
    return e;
}

} // namespace

QString TForm_Import::Reza_Text_in_den_Druckordner_legen(const Textzeile& zeile, const QString& stempel)
{
    Exporttext e = Aktueller_Exporttext(zeile);
    e.gedruckt = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    return Exportdatei_schreiben(Pfad_Druck, stempel, e, zeile.rID);
}

QString TForm_Import::Reza_Text_in_den_Sicherungsordner_legen(const Textzeile& zeile)
{
    return Exportdatei_sicher_schreiben(Pfad_Sicherung, Datum_formatieren("yymmdd_hhnn", uhr().jetzt()),
                                        Aktueller_Exporttext(zeile), zeile.rID);
}
