/*
 * Keeps one id for the whole program: the read-only reference follows the hidden variable, which
 * only the three functions here change.
 */
#include "datastore/Angezeigter_Text.h"

#include <utility>

namespace {

QString angezeigte_id = QStringLiteral("0");

} // namespace

const QString& Aktuelle_Text_ID = angezeigte_id;

void Angezeigte_Text_ID_setzen(Anzeige_Schluessel, const QString& id) { angezeigte_id = id; }

void Angezeigte_Text_ID_zuruecksetzen() { angezeigte_id = QStringLiteral("0"); }

QString Angezeigte_Text_ID_tauschen(QString id) { return std::exchange(angezeigte_id, std::move(id)); }
