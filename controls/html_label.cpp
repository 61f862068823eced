/*
 * Shows centred HTML notices and runs an action on a double click. The text and the line spacing
 * are stored separately, and P_Show_HTML builds the shown text from both, so changing one keeps
 * the other.
 */
#include "controls/html_label.h"

#include "controls/basic_action.h"
#include "controls/component_identity.h"
#include "core/error_boundary.h"

#include <QMouseEvent>
#include <QTextDocumentFragment>

namespace {
constexpr int cLine_Spacing = 6;
}

TvnHTMLabel::TvnHTMLabel(QWidget* xcOwner) : QLabel(xcOwner)
{
    setTextFormat(Qt::RichText);
    // The text takes the label's whole width, so that its paragraph is centred in the label.
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    P_Set_Border_Type(TEnum_Border_Type::lt_RunTime_Hide_Border);
    // Set directly instead of through P_Set_Line_Spacing, so that the text is built once, by the
    // call below.
    fLine_Spacing = cLine_Spacing;
    P_Show_HTML();
}

QString TvnHTMLabel::aName() const
{
    return F_Component_Name(this);
}

void TvnHTMLabel::P_Set_Name(const QString& xcName)
{
    F_Set_Component_Name(this, xcName);
}

void TvnHTMLabel::P_Set_HTML_Text(const QString& xcText)
{
    // The text goes in as markup, so plain text with angle brackets or ampersands has to be
    // escaped by the caller.
    fHTML_Text = QStringLiteral("<P align=\"center\">") + xcText + QStringLiteral("</P>");
    P_Show_HTML();
}

void TvnHTMLabel::P_Show_Text_on_Center(const QString& xcText)
{
    P_Set_HTML_Text(xcText);
}

QString TvnHTMLabel::aText() const
{
    // Read from the stored text, not from QLabel's, which also holds the spacing wrapper; Qt's
    // parser drops the tags and turns entities into characters.
    return QTextDocumentFragment::fromHtml(fHTML_Text).toPlainText().trimmed();
}

void TvnHTMLabel::P_Set_Border_Type(TEnum_Border_Type xcBorder_Type)
{
    fBorder_Type = xcBorder_Type;
    const bool is_Border = xcBorder_Type == TEnum_Border_Type::lt_Normal;
    setFrameShape(is_Border ? QFrame::Box : QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(is_Border ? 1 : 0);
}

void TvnHTMLabel::P_Set_Line_Spacing(int xcLine_Spacing)
{
    fLine_Spacing = xcLine_Spacing;
    P_Show_HTML();
}

void TvnHTMLabel::P_Show_HTML()
{
    // The line spacing is added around the text, so that aHTML_Text keeps exactly what it was given.
    setText(QStringLiteral("<div style=\"-qt-line-height-type:line-distance; line-height:%1px\">").arg(fLine_Spacing) +
            fHTML_Text + QStringLiteral("</div>"));
}

void TvnHTMLabel::P_on_DblClick_For_Action()
{
    // The pointer turns null when the action is deleted, and a double click then does nothing.
    if (aAction_Double_Click) {
        aAction_Double_Click->F_Execute();
    }
}

void TvnHTMLabel::mousePressEvent(QMouseEvent* xcEvent)
{
    QLabel::mousePressEvent(xcEvent);
    if (aAction_Double_Click) {
        // Comes after the base call, since QLabel may ignore the press, and an ignored press
        // travels on to the parent widget.
        xcEvent->accept();
    }
}

void TvnHTMLabel::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    QLabel::mouseDoubleClickEvent(xcEvent);
    P_Guard([this] { P_on_DblClick_For_Action(); });
}
