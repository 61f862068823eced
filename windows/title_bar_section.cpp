#include "windows/title_bar_section.h"

#include "core/message_functions.h"

#include <QWidget>

TvnTitleBar_Section::TvnTitleBar_Section(TvnTitleBar_Sections* xcCollection) : fCollection(xcCollection) {}

void TvnTitleBar_Section::setAutoSize(bool xcValue)
{
    fIs_AutoSize = xcValue;
    if (fIs_AutoSize && !fPicture.isNull()) {
        fWidth = fPicture.width();
    }
    P_Changed();
}

void TvnTitleBar_Section::setWidth(int xcValue)
{
    fWidth = xcValue;
    P_Changed();
}

void TvnTitleBar_Section::setAlign(TvnTitleBar_Button_Align xcValue)
{
    if (xcValue == TvnTitleBar_Button_Align::tba_Client) {
        if (fCollection->F_Has_Other_Client(this)) {
            F_Show_Message(QStringLiteral("Sorry, only one section's Align property can be \"%1\"")
                               .arg(F_Enum_Name(TvnTitleBar_Button_Align::tba_Client)));
            return;
        }
        fIs_Stretch = true;
    }
    fAlign = xcValue;
    P_Changed();
}

void TvnTitleBar_Section::setPicture(const QImage& xcPicture)
{
    fPicture = xcPicture;
    setAutoSize(true);
}

void TvnTitleBar_Section::setStretch(bool xcValue)
{
    fIs_Stretch = xcValue;
    P_Changed();
}

void TvnTitleBar_Section::setCapSec(bool xcValue)
{
    fIs_Cap_Sec = xcValue;
    P_Changed();
}

void TvnTitleBar_Section::Assign(const TvnTitleBar_Section& xcSource)
{
    fWidth = xcSource.fWidth;
    fAlign = xcSource.fAlign;
    fPicture = xcSource.fPicture;
    fIs_Stretch = xcSource.fIs_Stretch;
    fIs_AutoSize = xcSource.fIs_AutoSize;
    P_Changed();
}

void TvnTitleBar_Section::P_Changed()
{
    fCollection->P_Changed();
}

TvnTitleBar_Sections::TvnTitleBar_Sections(QWidget* xcBar) : fBar(xcBar) {}

TvnTitleBar_Section* TvnTitleBar_Sections::Add()
{
    fItems.push_back(std::make_unique<TvnTitleBar_Section>(this));
    P_Changed();
    return fItems.back().get();
}

void TvnTitleBar_Sections::Clear()
{
    fItems.clear();
    P_Changed();
}

bool TvnTitleBar_Sections::F_Has_Other_Client(const TvnTitleBar_Section* xcSection) const
{
    for (const auto& item : fItems) {
        if (item.get() != xcSection && item->Align() == TvnTitleBar_Button_Align::tba_Client) {
            return true;
        }
    }
    return false;
}

void TvnTitleBar_Sections::P_Changed()
{
    fBar->update();
}
