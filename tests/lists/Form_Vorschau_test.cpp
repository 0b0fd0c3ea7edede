// The preview of a text of the keyword's title list.
#include "Listen_Fixture.h"

#include "lists/Form_Vorschau.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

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
    QFont gross = F_Text->NMemoText->font();
    gross.setPointSize(15);
    F_Text->NMemoText->setFont(gross);
    ASSERT_TRUE(Form_DB_Init->QTextok->Locate("rTitel", "Bravo"));
    const QPointF p(5, 5);
    QWidget* zeilen = FGrd->DBGridTitelok->viewport();
    QMouseEvent hoch(QEvent::MouseButtonRelease, p, zeilen->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(zeilen, &hoch);

    auto* memo = Komponente<QPlainTextEdit>(Form_Vorschau, "Mm__Vorschau");
    EXPECT_TRUE(Form_Vorschau->isVisible());
    const QStringList zeilen_der_vorschau = memo->toPlainText().split('\n');
    ASSERT_GE(zeilen_der_vorschau.size(), 3);
    EXPECT_EQ(zeilen_der_vorschau[1], "Bravo           erstellt:  2020  01  03  10:00:00");
    EXPECT_EQ(zeilen_der_vorschau.last(), "Text von B");
    EXPECT_EQ(Form_Vorschau->pos(), QPoint(170, 140));
    EXPECT_EQ(memo->font().pointSize(), 14);
}
