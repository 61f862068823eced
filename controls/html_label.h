#pragma once
// A caption that renders a small subset of HTML, used for centred notices (hint lines, message lines, text panels
// of status bars). Every text it is given is centred in one paragraph; it shows no border at run time and runs an
// action on a double click.

#include <QLabel>
#include <QPointer>

class TvnBasic_Action;

class TvnHTMLabel : public QLabel
{
    Q_OBJECT

public:
    // The label's own border types (the core's border type of the same name is another one).
    enum class TEnum_Border_Type { lt_Normal, lt_RunTime_Hide_Border };

    explicit TvnHTMLabel(QWidget* xcOwner = nullptr);

    QString aName() const;
    void P_Set_Name(const QString& xcName);

    // The HTML text, wrapper included: "<P align="center">" + text + "</P>".
    const QString& aHTML_Text() const { return fHTML_Text; }
    void P_Set_HTML_Text(const QString& xcText);
    // The same as writing aHTML_Text.
    void P_Show_Text_on_Center(const QString& xcText);
    // The text the label shows, without its markup, trimmed.
    QString aText() const;

    // Stored only.
    const QString& aLanguage_Key() const { return fLanguage_Key; }
    void P_Set_Language_Key(const QString& xcLanguage_Key) { fLanguage_Key = xcLanguage_Key; }
    TEnum_Border_Type aBorder_Type() const { return fBorder_Type; }
    // lt_Normal: a single border 1 px wide; lt_RunTime_Hide_Border: none.
    void P_Set_Border_Type(TEnum_Border_Type xcBorder_Type);
    // The pixels added between the lines of the text.
    int aLine_Spacing() const { return fLine_Spacing; }
    void P_Set_Line_Spacing(int xcLine_Spacing);

    // Run by a double click when set.
    QPointer<TvnBasic_Action> aAction_Double_Click;
    void P_on_DblClick_For_Action();

protected:
    // With a double-click action the label keeps its presses, so that the surface under it (which may move the
    // window on a press) never takes the first click of a double click.
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;

private:
    void P_Show_HTML();

    QString fLanguage_Key;
    TEnum_Border_Type fBorder_Type = TEnum_Border_Type::lt_Normal;
    QString fHTML_Text;
    int fLine_Spacing = 0;
};
