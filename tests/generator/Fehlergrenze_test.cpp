// Vardex's error boundary reports through Vardex's own message seam.
#include "Meldungs_Rekorder.h"
#include "generator/Vardex_Fehlergrenze.h"

#include <QPushButton>
#include <stdexcept>

#include <gtest/gtest.h>

TEST(Vardex_Fehlergrenze, AThrowingHandlerShowsOneMessageAndTheNextClickStillWorks)
{
    Meldungs_Rekorder rekorder;
    QPushButton knopf;
    QObject kontext;
    int aufrufe = 0;
    // Qt does not support exceptions leaving a slot, so the connection itself has to catch them
    // and turn them into a message.
    Vardex_verbinden(&knopf, &QPushButton::clicked, &kontext, "Zeichenwahl speichern", [&] {
        if (++aufrufe == 1)
            throw std::runtime_error("Datei ist schreibgeschützt.");
    });
    knopf.click();
    knopf.click();
    EXPECT_EQ(aufrufe, 2);
    // The text joins the action's name given on connecting with the exception's what().
    EXPECT_EQ(rekorder.Texte,
              QStringList{"Bei \"Zeichenwahl speichern\" ist ein Fehler aufgetreten:\n\nDatei ist schreibgeschützt."});
}
