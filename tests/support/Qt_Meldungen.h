// Records every message Qt prints (warnings such as a cursor set outside its
// text) while it lives, and passes each on to the handler that was there
// before, which comes back after.
#pragma once

#include <QStringList>
#include <QtGlobal>

class Qt_Meldungen {
public:
    Qt_Meldungen() : vorher(qInstallMessageHandler(&Qt_Meldungen::aufnehmen)), aussen(jetzt()) { jetzt() = this; }
    ~Qt_Meldungen()
    {
        jetzt() = aussen;
        qInstallMessageHandler(vorher);
    }
    Qt_Meldungen(const Qt_Meldungen&) = delete;
    Qt_Meldungen& operator=(const Qt_Meldungen&) = delete;

    QStringList texte;

private:
    static Qt_Meldungen*& jetzt()
    {
        static Qt_Meldungen* m = nullptr;
        return m;
    }
    static void aufnehmen(QtMsgType art, const QMessageLogContext& ort, const QString& text)
    {
        Qt_Meldungen* m = jetzt();
        m->texte << text;
        if (m->vorher)
            m->vorher(art, ort, text);
    }

    const QtMessageHandler vorher;
    Qt_Meldungen* const aussen;
};
