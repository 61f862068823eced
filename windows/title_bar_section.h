#pragma once
// The sections of the title bar: pictures laid from the left, from the right, or stretched over the room between
// them (one section at most), one of which may carry the caption. Every change repaints the bar.

#include "core/enums.h"

#include <QImage>
#include <memory>
#include <vector>

class QWidget;
class TvnTitleBar_Sections;

class TvnTitleBar_Section
{
public:
    // Width 10, aligned left, no picture, not stretched, no auto size, no caption.
    explicit TvnTitleBar_Section(TvnTitleBar_Sections* xcCollection);

    bool AutoSize() const { return fIs_AutoSize; }
    // On: the width becomes the picture's width.
    void setAutoSize(bool xcValue);
    int Width() const { return fWidth; }
    void setWidth(int xcValue);
    TvnTitleBar_Button_Align Align() const { return fAlign; }
    // tba_Client is refused with a message while another section of the collection has it; otherwise it also
    // stretches the section.
    void setAlign(TvnTitleBar_Button_Align xcValue);
    const QImage& Picture() const { return fPicture; }
    // Stores the picture; its width becomes the section's width and auto size goes on.
    void setPicture(const QImage& xcPicture);
    bool Stretch() const { return fIs_Stretch; }
    void setStretch(bool xcValue);
    // Whether the section carries the caption.
    bool CapSec() const { return fIs_Cap_Sec; }
    void setCapSec(bool xcValue);

    // Copies width, align, picture, stretch and auto size.
    void Assign(const TvnTitleBar_Section& xcSource);

private:
    void P_Changed();

    TvnTitleBar_Sections* fCollection;
    int fWidth = 10;
    TvnTitleBar_Button_Align fAlign = TvnTitleBar_Button_Align::tba_Left;
    QImage fPicture;
    bool fIs_Stretch = false;
    bool fIs_AutoSize = false;
    bool fIs_Cap_Sec = false;
};

class TvnTitleBar_Sections
{
public:
    // The sections of the bar, which each change repaints.
    explicit TvnTitleBar_Sections(QWidget* xcBar);

    int Count() const { return static_cast<int>(fItems.size()); }
    TvnTitleBar_Section* Items(int xcIndex) const { return fItems.at(static_cast<size_t>(xcIndex)).get(); }
    TvnTitleBar_Section* Add();
    void Clear();

    // Whether a section other than the given one is aligned tba_Client.
    bool F_Has_Other_Client(const TvnTitleBar_Section* xcSection) const;
    // Repaints the bar.
    void P_Changed();

private:
    QWidget* fBar;
    std::vector<std::unique_ptr<TvnTitleBar_Section>> fItems;
};
