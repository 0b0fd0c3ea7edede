// The window Form_Assoz: the associative search (composition only so far).
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm_Assoz : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Assoz(QWidget* parent = nullptr);

    QPlainTextEdit *Memo_Assoz_Worteingabe, *Mm_Assoz_Hilfe_Text;
    QListWidget *Assoz_Liste_li, *Assoz_Liste_re;
    QPushButton *Bt_Liste_alle_oder, *Bt_Liste_alle_und, *Bt_Liste_einzeln_suchen, *Bt_Liste_leeren, *Bt_assoz_ODER,
        *Bt_assoz_UND, *Bt_assoz_NICHT, *Bt_Assoz_sortieren_leere_loeschen, *Bt_Assoz_Tooltips, *Bt_Assoz__Hilfe,
        *Bt_Assoz_Ende, *Bt_Assoz_Hilfe_Ende;
    // Statistics panel: caption labels Label1 to Label6 beside the value labels.
    QWidget *Pn_Assoz_Meldung, *Pn_Assoz_Hilfe;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Lb_DS_assoz_gesamt, *Lb_durchs_Textfelder,
        *Lb_Assoz_Textfelder, *Lb_Suchstrings, *Lb_Assoz_gefunden, *Lb_Suchzeit;
};

extern TForm_Assoz* Form_Assoz;
