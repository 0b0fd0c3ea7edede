/*
 * Turns the OR, AND and NOT entries of a word or keyword search into UPDATE statements on tText
 * with their bound values. Each planner builds one condition per list and adds a step only when
 * that condition is not "0": OR sets Y1, AND sets Y2, NOT takes Y1 away again. Nothing runs here;
 * the steps must run in list order, since NOT only clears marks the OR step has set.
 */
#include "lists/daten/Suchlogik.h"

#include "datastore/Datenbank.h"

namespace {

// Only rows that carry Y1 = "9" lose it; found through the index of the rows
// with a mark set.
QString Y1_loeschen_wo(const QString& bedingung)
{
    // The condition is appended after arg() has run, so a percent sign in it cannot be taken for a
    // place marker.
    return QString("UPDATE tText SET Y1 = \"0\" WHERE rID IN (SELECT rID FROM tText WHERE %1) AND Y1 = \"9\" AND ")
               .arg(Marken_gesetzt)
           + bedingung;
}

Suchbedingung Kette(const QStringList& woerter, const QString& name, int minimum, bool nur_laengere)
{
    QList<Suchbedingung> glieder;
    int nummer = 0;
    for (const QString& w : woerter) {
        // Skipped words are counted too, so a name follows the word's position: for the AND words
        // "a" and "Haus" only Und2 is used.
        ++nummer;
        if (nur_laengere) {
            if (w.size() > 1)
                glieder << Wort_in_Feldern(w, Felder_Titel_Text_Hinweis, name + QString::number(nummer));
        } else {
            glieder << Wort_in_Feldern(Suchwort_absichern(w, minimum), Felder_Titel_Text_Hinweis,
                                       name + QString::number(nummer));
        }
    }
    return Oder_Kette(glieder);
}

Suchbedingung Schritt(const QString& kopf, const Suchbedingung& b) { return {kopf + b.sql, b.werte}; }

Suchbedingung Schlagwort_Kette(const QStringList& ids, const QString& name)
{
    QStringList teile;
    Suchbedingung aus;
    int nummer = 0;
    for (const QString& id : ids) {
        ++nummer;
        if (id.isEmpty())
            continue;
        const QString p = name + QString::number(nummer);
        teile << ":" + p;
        aus.werte << qMakePair(p, id);
    }
    // Without a usable id the condition becomes "0", the value the planner tests to leave the step
    // out; ids "" and "7" give rFKSchlagw IN (:Oder2).
    aus.sql = teile.isEmpty() ? QStringLiteral("0")
                              : "rID IN (SELECT rFKText FROM tC WHERE rFKSchlagw IN (" + teile.join(", ") + "))";
    return aus;
}

} // namespace

Suchlogik_Plan Wortlogik_planen(const QStringList& oder, const QStringList& und, const QStringList& nicht)
{
    Suchlogik_Plan plan;
    const Suchbedingung o = Kette(oder, "Oder", 3, false);
    if (o.sql != "0")
        plan.schritte << Schritt("UPDATE tText SET Y1 = \"9\" WHERE ", o);
    const Suchbedingung u = Kette(und, "Und", 0, true);
    if (u.sql != "0") {
        plan.schritte << Schritt("UPDATE tText SET Y2 = \"9\" WHERE ", u);
        plan.und_aktiv = true;
    }
    const Suchbedingung n = Kette(nicht, "Nicht", 3, false);
    if (n.sql != "0")
        plan.schritte << Suchbedingung{Y1_loeschen_wo(n.sql), n.werte};
    return plan;
}

Suchlogik_Plan Schlagwortlogik_planen(const QStringList& oder, const QStringList& und, const QStringList& nicht)
{
    Suchlogik_Plan plan;
    const Suchbedingung o = Schlagwort_Kette(oder, "Oder");
    if (o.sql != "0")
        plan.schritte << Schritt("UPDATE tText SET Y1 = \"9\" WHERE ", o);
    const Suchbedingung u = Schlagwort_Kette(und, "Und");
    if (u.sql != "0") {
        plan.schritte << Schritt("UPDATE tText SET Y2 = \"9\" WHERE ", u);
        plan.und_aktiv = true;
    }
    const Suchbedingung n = Schlagwort_Kette(nicht, "Nicht");
    if (n.sql != "0")
        plan.schritte << Suchbedingung{Y1_loeschen_wo(n.sql), n.werte};
    return plan;
}
