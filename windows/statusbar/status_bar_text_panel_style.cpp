/*
 * Draws a panel's text, with an optional image before it, and holds the settings that shape it.
 * The setters ignore an unchanged value and otherwise report through StyleChanged. PaintContent
 * narrows one rectangle step by step: the image takes its share from the left, then a margin comes
 * off, the painter validates the rest, and the text is fetched, offered to OnGetText, shortened
 * and drawn in what remains.
 */
#include "windows/statusbar/status_bar_text_panel_style.h"

#include "controls/image_list.h"
#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"

#include <QPainter>

namespace {

Qt::Alignment F_Qt_Alignment(TAlignment xcAlignment)
{
    switch (xcAlignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

// The text shortened to the width: an end ellipsis, or a path ellipsis that keeps the last part of the path.
QString F_Shortened_Text(const QString& xcText, TvnStatusBar_EllipsisType xcType, const QFontMetrics& xcMetrics,
                         int xcWidth)
{
    switch (xcType) {
    case TvnStatusBar_EllipsisType::dxetTruncate:
        return xcMetrics.elidedText(xcText, Qt::ElideRight, xcWidth);
    case TvnStatusBar_EllipsisType::dxetSmartPath:
        // Qt cuts out the middle by pixel width, not at a path separator, so the start and the end
        // of the text both survive.
        return xcMetrics.elidedText(xcText, Qt::ElideMiddle, xcWidth);
    case TvnStatusBar_EllipsisType::dxetNone:
        break;
    }
    return xcText;
}

} // namespace

TvnStatusBar_Text_Panel_Style::TvnStatusBar_Text_Panel_Style(TvnStatusBar_Panel* xcOwner)
    : TvnStatusBar_Panel_Style(xcOwner)
{
}

TvnStatusBar_Panel_Style_ClassRef TvnStatusBar_Text_Panel_Style::ClassRef()
{
    return F_Panel_Style_Class_Of<TvnStatusBar_Text_Panel_Style>("TvnStatusBar_Text_Panel_Style");
}

void TvnStatusBar_Text_Panel_Style::setAutoHint(bool xcValue)
{
    if (fAutoHint == xcValue)
        return;
    // The loop clears the other styles' fields directly, so just this style reports a change. It
    // passes over this style as well, which is why the new value is stored after it. Without an
    // owner or a collection there is nothing to clear.
    const TvnStatusBar_Panels* lPanels = Owner() ? Owner()->Collection() : nullptr;
    for (int i = 0; lPanels && i < lPanels->Count(); ++i) {
        if (auto* lStyle = dynamic_cast<TvnStatusBar_Text_Panel_Style*>(lPanels->Items(i)->Panel_Style()))
            lStyle->fAutoHint = false;
    }
    fAutoHint = xcValue;
    StyleChanged();
}

void TvnStatusBar_Text_Panel_Style::setEllipsisType(TvnStatusBar_EllipsisType xcValue)
{
    if (fEllipsisType == xcValue)
        return;
    fEllipsisType = xcValue;
    StyleChanged();
}

void TvnStatusBar_Text_Panel_Style::setImageIndex(int xcValue)
{
    if (fImageIndex == xcValue)
        return;
    fImageIndex = xcValue;
    StyleChanged();
}

void TvnStatusBar_Text_Panel_Style::CopyFrom(const TvnStatusBar_Panel_Style& xcStyle)
{
    TvnStatusBar_Panel_Style::CopyFrom(xcStyle);
    if (const auto* lSource = dynamic_cast<const TvnStatusBar_Text_Panel_Style*>(&xcStyle)) {
        // Copying true between two panels of one collection moves the flag: setAutoHint clears it
        // in the source, while the value already passed still reaches this style.
        setAutoHint(lSource->fAutoHint);
        setEllipsisType(lSource->fEllipsisType);
        setImageIndex(lSource->fImageIndex);
    }
}

void TvnStatusBar_Text_Panel_Style::PaintContent(QPainter& xvCanvas, const QRect& xcR,
                                                 const TvnStatusBar_Painter* xcPainter)
{
    TvnStatusBar_Panel_Style::PaintContent(xvCanvas, xcR, xcPainter);
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    const bool lIs_Enabled = !lBar || lBar->isEnabled();
    QRect lR = xcR;

    const TvnImageList* lImages = lBar ? lBar->Images() : nullptr;
    if (lImages && fImageIndex >= 0 && fImageIndex < lImages->F_Count()) {
        const QSize lSize = lImages->aSize();
        // Centres the image on the content height: top 2, height 20 and a 16-pixel image give 12 -
        // 8 = 4.
        const QPoint lAt(lR.left() + 1, (lR.top() + lR.top() + lR.height()) / 2 - lSize.height() / 2);
        if (lIs_Enabled)
            lImages->P_Draw(xvCanvas, lAt, fImageIndex);
        else
            xvCanvas.drawPixmap(lAt, lImages->F_Icon(fImageIndex).pixmap(lSize, QIcon::Disabled));
        // Moves the left edge alone; the right one stays. From left 10, a 16-pixel image is drawn
        // at 11, the edge moves to 28, and the margin below starts the text at 30.
        lR.setLeft(lR.left() + lSize.width() + 2);
    }

    TColor lColor = FontColor();
    xcPainter->AdjustTextColor(lBar, lColor, true);
    CheckTextColor(lColor, true);
    QColor lText_Color = F_Color_From_BGR(lIs_Enabled ? lColor : clGrayText);
    if (!lText_Color.isValid())
        lText_Color = F_Color_From_BGR(clWindowText);

    lR.adjust(2, 0, -2, 0);
    // A local copy, so a handler changes what is drawn and not the panel's Text. The handler runs
    // before the shortening, so its text is fitted to the width too.
    QString lText = Owner()->Text();
    lR = xcPainter->ValidatePanelTextRect(lBar, Owner(), lR);
    if (fOnGetText)
        fOnGetText(this, lR, lText);

    xvCanvas.save();
    xvCanvas.setFont(Font());
    xvCanvas.setPen(lText_Color);
    xvCanvas.setBrush(Qt::NoBrush);
    // The metrics are read after setFont, so the text is measured in the font that draws it.
    xvCanvas.drawText(lR, static_cast<int>(F_Qt_Alignment(Alignment()) | Qt::AlignVCenter | Qt::TextSingleLine),
                      F_Shortened_Text(lText, fEllipsisType, xvCanvas.fontMetrics(), lR.width()));
    xvCanvas.restore();
}

void TvnStatusBar_Text_Panel_Style::RestoreDefaults()
{
    // Clearing the flag directly cannot break the rule of one AutoHint panel, so the loop in
    // setAutoHint is not needed. The OnGetText handler is kept.
    fAutoHint = false;
    fEllipsisType = TvnStatusBar_EllipsisType::dxetNone;
    fImageIndex = -1;
    TvnStatusBar_Panel_Style::RestoreDefaults();
}
