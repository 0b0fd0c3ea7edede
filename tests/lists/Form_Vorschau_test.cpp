// The preview of a text of the keyword's title list.
#include "Listen_Fixture.h"

#include "lists/Form_Vorschau.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A click on a title of the keyword's title list, as the mouse gives it.
void Titel_klicken()
{
    const QPointF p(5, 5);
    QWidget* zeilen = Komponente<DatenGrid>(FGrd, "DBGridTitelok")->viewport();
    QMouseEvent hoch(QEvent::MouseButtonRelease, p, zeilen->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(zeilen, &hoch);
}

void Maus_verlaesst_Liste()
{
    QEvent raus(QEvent::Leave);
    QApplication::sendEvent(Komponente<DatenGrid>(FGrd, "DBGridTitelok"), &raus);
}

class VorschauTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank({
            {"Alpha", "2024  01  01  10:00:00", "2020  01  04  10:00:00", "0", "0", "0", "0", 1, "", "a"},
            {"Bravo", "2024  01  02  10:00:00", "2020  01  03  10:00:00", "0", "0", "0", "0", 0, "", "Text von B"},
        });
        Alle_Texte_laden_ok();
        FGrd->show();
        Form_Vorschau->hide();
    }
    void TearDown() override
    {
        Form_Vorschau->hide();
        FGrd->hide();
        ListenTest::TearDown();
    }
};

} // namespace

TEST_F(VorschauTest, AClickOnATitleShowsItsTextBesideTheTextWindowOneSizeSmaller)
{
    F_Text->move(120, 90);
    QFont gross = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->font();
    gross.setPointSize(15);
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFont(gross);
    ASSERT_TRUE(Form_DB_Init->QTextok->Locate("rTitel", "Bravo"));
    Titel_klicken();

    auto* memo = Komponente<QPlainTextEdit>(Form_Vorschau, "Mm__Vorschau");
    EXPECT_TRUE(Form_Vorschau->isVisible());
    const QStringList zeilen_der_vorschau = memo->toPlainText().split('\n');
    ASSERT_GE(zeilen_der_vorschau.size(), 3);
    EXPECT_EQ(zeilen_der_vorschau[1], "Bravo           erstellt:  2020  01  03  10:00:00");
    EXPECT_EQ(zeilen_der_vorschau.last(), "Text von B");
    EXPECT_EQ(Form_Vorschau->pos(), QPoint(170, 140));
    EXPECT_EQ(memo->font().pointSize(), 14);
}

// A window manager activates the preview when it appears or is clicked: the
// list's focus goes to the preview, which stays. The focus or the pointer
// leaving the list for anything else hides it.
TEST_F(VorschauTest, PreviewStaysWhenItTakesTheFocusOrThePointerAndGoesOtherwise)
{
    F_Text->move(120, 90);
    auto* memo = Komponente<QPlainTextEdit>(Form_Vorschau, "Mm__Vorschau");
    QApplication::setActiveWindow(FGrd);
    ASSERT_TRUE(Form_DB_Init->QTextok->Locate("rTitel", "Alpha"));
    Titel_klicken();
    ASSERT_TRUE(Form_Vorschau->isVisible());
    EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridTitelok")->hasFocus());
    QApplication::setActiveWindow(Form_Vorschau);
    EXPECT_TRUE(Form_Vorschau->isVisible());

    // Down in the list previews the next title, and the preview stays active too.
    QApplication::setActiveWindow(FGrd);
    ASSERT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridTitelok")->hasFocus());
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridTitelok"), Qt::Key_Down);
    EXPECT_TRUE(memo->toPlainText().contains("Bravo")) << memo->toPlainText().toStdString();
    QApplication::setActiveWindow(Form_Vorschau);
    EXPECT_TRUE(Form_Vorschau->isVisible());

    // The focus moving to another control of the list window hides it.
    QApplication::setActiveWindow(FGrd);
    Komponente<DatenGrid>(FGrd, "DBGridSchlagok")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(Form_Vorschau->isVisible());

    // The pointer leaving the list onto the preview keeps it, anywhere else hides it.
    Titel_klicken();
    ASSERT_TRUE(Form_Vorschau->isVisible());
    QCursor::setPos(Form_Vorschau->frameGeometry().center());
    Maus_verlaesst_Liste();
    EXPECT_TRUE(Form_Vorschau->isVisible());
    QCursor::setPos(Form_Vorschau->frameGeometry().topLeft() - QPoint(20, 20));
    Maus_verlaesst_Liste();
    EXPECT_FALSE(Form_Vorschau->isVisible());
}
