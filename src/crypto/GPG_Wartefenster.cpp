/*
 * Provides the wait window for long gpg runs and decides which GPG_Warten implementation is in
 * use. A run calls zeigen() with its cancel callback and later schliessen(); in between, the
 * button and the close box both lead to that callback.
 */
#include "crypto/GPG_Wartefenster.h"

#include "platform/Bausteine.h"
#include "platform/Fehlergrenze.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

// Returns a reference to the pointer, so GPG_Warten_setzen can assign through it.
GPG_Warten*& aktuelle()
{
    static GPG_Warten* w = nullptr;
    return w;
}

class Fenster final : public QWidget {
public:
    explicit Fenster(std::function<void()> abbrechen)
        : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), abbrechen(std::move(abbrechen))
    {
        setObjectName(QStringLiteral("GPG_Wartefenster"));
        setWindowTitle(QStringLiteral("Bitte warten"));
        setWindowModality(Qt::ApplicationModal);
        setFixedSize(260, 96);
        Baustein<QLabel>(this, "Lb_GPG_Warten", QRect(12, 12, 236, 36),
                         QStringLiteral("gpg arbeitet noch ...\nBitte warten."));
        auto* knopf = Baustein<QPushButton>(this, "Bt_Abbrechen", QRect(80, 56, 100, 28), QStringLiteral("Abbrechen"));
        verbinden(knopf, &QPushButton::clicked, this, "gpg abbrechen", [this] { this->abbrechen(); });
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The window stays open until schliessen(), since gpg may still be ending after the cancel
        // request.
        e->ignore();
        Fehlergrenze("gpg abbrechen", [this] { abbrechen(); });
    }

private:
    std::function<void()> abbrechen;
};

} // namespace

GPG_Wartefenster::GPG_Wartefenster() = default;
GPG_Wartefenster::~GPG_Wartefenster() = default;

void GPG_Wartefenster::zeigen(std::function<void()> abbrechen)
{
    fenster = std::make_unique<Fenster>(std::move(abbrechen));
    fenster->show();
}

// Destroying the window also destroys the stored callback, which refers to local variables of the
// running gpg call.
void GPG_Wartefenster::schliessen() { fenster.reset(); }

GPG_Warten& gpg_warten()
{
    static GPG_Wartefenster echtes;
    return aktuelle() ? *aktuelle() : echtes;
}

void GPG_Warten_setzen(GPG_Warten* neue) { aktuelle() = neue; }
