// The editing state of the text window, with its start values; the text
// window owns the one instance and is the only one that changes it.
#pragma once

#include <QString>

struct Textfenster_Zustand {
    // The shown text's title, body or hint has unsaved changes.
    bool text_geaendert = false;
    // The link field has an unsaved change.
    bool link_geaendert = false;
    // The shown text's body holds an armored message.
    bool text_ist_pgp = false;
    // Full text displays in this run.
    int aufrufzaehler = 0;
    // 1-based start of the next fragment search; 0 reads as 1.
    int wortsuche_position = 1;
    // Recall state of the shown text: 0 none, 1 later, 2 due.
    int recall_zustand = 0;
    // The word picked last.
    QString gewaehltes_wort;
    // Title, body and hint as they were at the last full display or undo.
    QString undo_titel, undo_text, undo_hinweis;
};
