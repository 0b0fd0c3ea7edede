/*
 * Defines the window's long fixed texts once, for the code that builds the window and the QR
 * display. The header must stay included: a const object at namespace scope is private to its file
 * unless an extern declaration came first. Static objects in other files should not use these
 * texts while being constructed, since the order of initialisation across files is not fixed.
 */
#include "generator/Vardex_Texte.h"

// The 19-character unit VARDEX0DEMO1QRCODE2 stands here five times, followed by its first 16
// characters: 5 * 19 + 16 = 111.
const QString QR_Demonstrationstext = QStringLiteral(
    "VARDEX0DEMO1QRCODE2VARDEX0DEMO1QRCODE2VARDEX0DEMO1QRCODE2"
    "VARDEX0DEMO1QRCODE2VARDEX0DEMO1QRCODE2VARDEX0DEMO1QRCO");

const QString Versionszeile = QStringLiteral("Vardex  -  Passwort-Generator  -  Version 1.0");

// Adjacent literals are joined without a separator, so a piece that ends inside a sentence needs
// its trailing space. The text quotes captions set in Aufbauen, such as "Zeichenwahl speichern",
// and states the minimum word lengths and the 81 seed characters as plain words; whoever changes
// those must change them here too.
const QString Hilfetext = QStringLiteral(
    "Wie funktioniert Vardex?\n"
    "\n"
    "Die Idee: Passwörter ableiten statt speichern.\n"
    "Vardex speichert keine Passwörter. Es leitet ein Passwort jedes Mal neu aus einem "
    "Merkwort ab. Dasselbe Merkwort ergibt mit derselben Passwort-Länge und denselben "
    "Passwort-Zeichen immer dasselbe Passwort - auf jedem Rechner, zu jeder Zeit.\n"
    "\n"
    "Das Prinzip:\n"
    "Aus dem Merkwort, der Länge und den Passwort-Zeichen bildet Vardex eine Kette von "
    "SHA-256-Prüfsummen, die mit festen Zusätzen gesalzen sind. Aus den Ziffern dieser "
    "Prüfsummen werden immer drei zu einer Zahl zusammengefasst; ist diese Zahl der Code "
    "eines erlaubten Zeichens, wird das Zeichen an das Passwort angehängt, bis die "
    "gewünschte Länge erreicht ist. Die Passwort-Zeichen fließen selbst in die Prüfsummen "
    "ein: Schon ein geändertes Zeichen ergibt ein völlig anderes Passwort. Sie wirken also "
    "wie ein \"Salt\".\n"
    "\n"
    "Für den Alltag:\n"
    "- Wählen Sie für jeden Zugang ein eigenes Merkwort, zum Beispiel Name des Dienstes "
    "und ein persönlicher Zusatz.\n"
    "- Merken Sie sich Länge und Passwort-Zeichen; speichern Sie Ihre Zeichenwahl mit "
    "\"Zeichenwahl speichern\" und holen Sie sie mit \"Zeichenwahl abrufen\" zurück.\n"
    "- Das Merkwort muss mindestens 4 Zeichen lang sein (bei zweistelliger Länge 3).\n"
    "- Das Passwort kann mit dem QR-Code bequem auf ein Mobilgerät übertragen werden.\n"
    "\n"
    "IOTA-Seed:\n"
    "Ein IOTA-Seed besteht aus 81 Zeichen, nur aus Großbuchstaben und der \"9\", und muss "
    "mindestens eine \"9\" enthalten. Wählen Sie dazu unter \"Passwort Zeichen festlegen\" "
    "den Eintrag \"IOTA\"-Seed (81 Zeichen).");

// Carries the licence notices of the libraries, so adding or dropping a library means editing this
// text. The file name in it is typed out and does not follow Zeichenfundus_Dateiname.
const QString Ueber_Text = QStringLiteral(
    "Vardex\n"
    "\n"
    "Vardex leitet aus einem Merkwort, einer Länge und einem Zeichenvorrat ein Passwort "
    "oder einen IOTA-Seed ab, zeigt es in Dreiergruppen und als QR-Code und speichert "
    "nichts außer einer wahlweisen Zeichenwahl in \"ZeichenFundus.txt\".\n"
    "\n"
    "Verwendete Bibliotheken:\n"
    "\n"
    "Qt 6 - GNU Lesser General Public License, Version 3 (LGPLv3). "
    "Copyright (C) The Qt Company Ltd. and other contributors.\n"
    "\n"
    "Libgcrypt (SHA-256) - GNU Lesser General Public License, Version 2.1 oder später. "
    "Copyright (C) Free Software Foundation, Inc., g10 Code GmbH.\n"
    "\n"
    "libqrencode (QR-Code) - GNU Lesser General Public License, Version 2.1 oder später. "
    "Copyright (C) Kentaro Fukuchi.\n"
    "\n"
    "Diese Bibliotheken werden OHNE JEDE GEWÄHRLEISTUNG bereitgestellt, sogar ohne die "
    "implizite Gewährleistung der MARKTFÄHIGKEIT oder der EIGNUNG FÜR EINEN BESTIMMTEN "
    "ZWECK. Einzelheiten stehen in den jeweiligen Lizenztexten.");
