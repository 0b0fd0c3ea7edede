// The windows as created carry the colours of their design ($BBGGRR).
#include "crypto/F_PWEingabe_Maske.h"
#include "crypto/Form_HD_Saeubern.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Form_decry.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "program/Arbeitsblatt.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Pfade.h"
#include "program/Programmstart.h"
#include "support/Startzustand.h"
#include "texts/F_Text.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

// Every row is checked by the same steps: find the widget by its object name, read one role of its
// palette and compare it with the design value. No window has to be shown for this, since the
// palette is set when the windows are created.
TEST(Farben, WindowsAndTheirComponentsHaveTheirDesignColours)
{
    Fenster_erzeugen();
    const struct {
        QWidget* fenster;
        const char* komponente; // "" for the window itself
        // The role says which part of the component is meant: Window is the ground of a form,
        // panel or label, WindowText a label's lettering, and Base the ground of an edit field or
        // memo.
        QPalette::ColorRole rolle;
        // Blue stands in the high byte and red in the low one, the reverse of Qt's own order. So
        // 0x0000FF for Form_decry is pure red, and 0x070799 is a dark red with a trace of green
        // and blue.
        quint32 bbggrr;
    } faelle[] = {
        {Arbeitsblatt, "", QPalette::Window, 0xDE9C9C},
        {Arbeitsblatt, "Pn_ErsterStart_Leerfeld", QPalette::Window, 0xED9D9D},
        {Arbeitsblatt, "Lb_Zettora_Titel", QPalette::WindowText, 0x070799},
        {Arbeitsblatt, "Mm_Eingangstext", QPalette::Base, 0xFFDCDC},
        {Arbeitsblatt, "Pn_ErsterStart_Zustimmung", QPalette::Window, 0xBFFEBA},
        {Arbeitsblatt, "Mm_Zustimmung_Info", QPalette::Base, 0xF2FFF4},
        {Form_Datensicherung, "Pn_DaSi", QPalette::Window, 0xFC9E69},
        {Form_Datensicherung, "Memo4", QPalette::Base, 0xF7CDB5},
        {Form_Datensicherung, "Memo20", QPalette::Base, 0xF9E1D5},
        {Form_Pfade, "", QPalette::Window, 0xFEF5E0},
        {Form_Pfade, "Lb_Programmpfade", QPalette::WindowText, 0x930000},
        {Form_Pfade, "Ed_Datenbankpfad_pers", QPalette::Base, 0xB7B7FF},
        {Form_cry_Maske, "", QPalette::Window, 0xFFE7E8},
        {Form_decry, "", QPalette::Window, 0x0000FF},
        {Form_HD_Saeubern, "", QPalette::Window, 0xFDF0F0},
        {F_PWEingabe_Maske, "Pn_cry", QPalette::Window, 0xC3F1F1},
        {F_PWEingabe_Maske, "Pn_Decry", QPalette::Window, 0xA5EFCC},
        {F_PWEingabe_Maske, "Pn_Zahlenfeld", QPalette::Window, 0xB5FBFB},
        {FGrd, "Panel_Links", QPalette::Window, 0xD3D3DA},
        {FGrd, "PnSort_2", QPalette::Window, 0xFF5151},
        {FGrd, "LbWarnung", QPalette::Window, 0xCFF8F8},
        {FGrd, "Pn_Demo_DB", QPalette::Window, 0x8FFFFF},
        {FGrd, "Memo8", QPalette::Base, 0xBFFFFF},
    };
    for (const auto& f : faelle) {
        // Stops the test before a window that was not created is dereferenced.
        ASSERT_NE(f.fenster, nullptr);
        // findChild searches at every depth, so a component is found by name alone however deeply
        // its panels are nested.
        QWidget* w = *f.komponente ? f.fenster->findChild<QWidget*>(QLatin1String(f.komponente)) : f.fenster;
        ASSERT_NE(w, nullptr) << f.fenster->objectName().toStdString() << " " << f.komponente;
        // A memo shows its colour in its viewport.
        if (auto* memo = qobject_cast<QAbstractScrollArea*>(w))
            w = memo->viewport();
        // The loop reports every failure from the same place, so the message has to name the
        // window and component.
        EXPECT_EQ(w->palette().color(f.rolle), Farbe(f.bbggrr))
            << f.fenster->objectName().toStdString() << " " << f.komponente;
    }
}

// When the list window recolours, the text window's fields tell whether the
// shown text may be edited: an encrypted one is red and pink.
TEST(Farben, TheTextFieldsShowWhetherTheShownTextIsEncrypted)
{
    Fenster_erzeugen();
    const Startzustand zustand;
    const struct {
        bool pgp;
        quint32 titel, titelschrift, felder;
    } faelle[] = {
        {true, Farbe_Rot, Farbe_Gelb, Farbe_Blassrosa},
        {false, Farbe_Textfelder, Farbe_Titel_Schrift, Farbe_Textfelder},
    };
    // The encrypted row comes first, so the second one also shows that the red and pink are taken
    // back.
    for (const auto& f : faelle) {
        // The body as the crypto window leaves it, checked as it does.
        F_Text->Haupttext_setzen(f.pgp ? "x\n-----BEGIN PGP MESSAGE-----\nabc" : "x");
        F_Text->PGP_Text_pruefen();
        // The colours below mean nothing if the text was classified wrongly, so the test stops
        // here in that case.
        ASSERT_EQ(F_Text->Text_ist_PGP(), f.pgp);
        // Only the list window's menu entry is triggered; the text window's fields are expected to
        // follow it.
        Komponente<QAction>(FGrd, "MN_Spaltenfarbe")->trigger();
        auto* titel = Komponente<QLineEdit>(F_Text, "NEditTitel");
        EXPECT_EQ(titel->palette().color(QPalette::Base), Farbe(f.titel)) << f.pgp;
        EXPECT_EQ(titel->palette().color(QPalette::Text), Farbe(f.titelschrift)) << f.pgp;
        // Both memos are read through their viewport, the title line through its own palette.
        for (const char* memo : {"NMemoText", "NMemoHinweis"})
            EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, memo)->viewport()->palette().color(QPalette::Base),
                      Farbe(f.felder))
                << memo << " " << f.pgp;
    }
}
