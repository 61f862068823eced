/*
 * Fills a styler with its default colour scheme and serves two glyph pictures that are made on
 * demand. The colours are public values that can be read and changed directly, while the glyphs
 * are given as image indexes and turned into pixmaps by F_Glyph at the first request. P_Set_Glyphs
 * has to come before that request for a picture to exist; until then the getters give a null
 * pixmap.
 */
#include "controls/menu_styler.h"

#include "controls/component_identity.h"
#include "controls/image_list.h"
#include "controls/vcl_colors.h"

TvnMenuStyler::TvnMenuStyler(QObject* xcOwner) : QObject(xcOwner)
{
    // The literals hold blue, green and red from the high byte down: 0xFDC4D0 is red D0, green C4
    // and blue FD, a pale blue.
    aBackground_Color = F_Color_From_BGR(0xFFFFFF);
    aMenu_Border_Color = F_Color_From_BGR(0xFDC4D0);

    aIcon_Bar._Color = F_Color_From_BGR(0xFFFFFF);
    aIcon_Bar._ColorTo = F_Color_From_BGR(0xD7D5D5);
    aIcon_Bar._CheckColor = F_Color_From_BGR(0xFFFFFF);
    aIcon_Bar._CheckColorTo = F_Color_From_BGR(0xFFBFBF);
    aIcon_Bar._RadioColor = F_Color_From_BGR(0xFFFFFF);
    aIcon_Bar._RadioColorTo = F_Color_From_BGR(0xFFBFBF);
    aIcon_Bar._CheckBorder = F_Color_From_BGR(0xD7D5D5);
    aIcon_Bar._RadioBorder = F_Color_From_BGR(0xD7D5D5);
    aIcon_Bar._SeparatorColor = F_Color_From_BGR(0xFDDFD9);

    aSelected_Item._BorderColor = F_Color_From_BGR(0xFDDFD9);
    aSelected_Item._Color = F_Color_From_BGR(0xFFFFFF);
    aSelected_Item._ColorTo = F_Color_From_BGR(0xD7D5D5);
    aSelected_Item._CheckColor = F_Color_From_BGR(0xFDDFD9);
    aSelected_Item._CheckColorTo = F_Color_From_BGR(0xFFFFFF);
    aSelected_Item._RadioColor = F_Color_From_BGR(0xFDDFD9);
    aSelected_Item._RadioColorTo = F_Color_From_BGR(0xFFFFFF);
    aSelected_Item._CheckBorder = F_Color_From_BGR(0xD7D5D5);
    aSelected_Item._RadioBorder = F_Color_From_BGR(0xD7D5D5);

    aSeparator._Color = F_Color_From_BGR(0xFDDFD9);
    aSeparator._ColorTo = F_Color_From_BGR(0xFFFFFF);
    aSeparator._GradientType = TMenu_Gradient_Type::gtBoth;

    aRoot_Item._HoverColor = F_Color_From_BGR(0xD7D5D5);
    aRoot_Item._HoverColorTo = F_Color_From_BGR(0xFFFFFF);
    aRoot_Item._SelectedColor = F_Color_From_BGR(0xFFFFFF);
    aRoot_Item._SelectedColorTo = F_Color_From_BGR(0xD7D5D5);
    aRoot_Item._HoverBorderColor = F_Color_From_BGR(0xFDC4D0);
    aRoot_Item._SelectedBorderColor = F_Color_From_BGR(0xFDC4D0);
}

QString TvnMenuStyler::aName() const
{
    return F_Component_Name(this);
}

void TvnMenuStyler::P_Set_Name(const QString& xcName)
{
    F_Set_Component_Name(this, xcName);
}

void TvnMenuStyler::P_Set_Font_Names(const QString& xcFont_Name)
{
    aRoot_Item_Font_Name = xcFont_Name;
    aNotes_Font_Name = xcFont_Name;
    aSide_Bar_Font_Name = xcFont_Name;
    aItem_Font_Name = xcFont_Name;
}

// Both cached pictures are dropped with the old indexes, so a reference obtained earlier from
// F_Check_Glyph or F_SubMenu_Glyph must not be used after this call.
void TvnMenuStyler::P_Set_Glyphs(const TvnImageList* xcImages, int xcImageIndex_For_Checked, int xcImageIndex_For_Root)
{
    fGlyph_Images = xcImages;
    fCheck_Glyph = {xcImageIndex_For_Checked, std::nullopt};
    fSubMenu_Glyph = {xcImageIndex_For_Root, std::nullopt};
}

const QPixmap& TvnMenuStyler::F_Check_Glyph() const
{
    return F_Glyph(fCheck_Glyph);
}

const QPixmap& TvnMenuStyler::F_SubMenu_Glyph() const
{
    return F_Glyph(fSubMenu_Glyph);
}

const QPixmap& TvnMenuStyler::F_Glyph(const TGlyph& xcGlyph) const
{
    if (!xcGlyph._Pixmap) {
        if (!fGlyph_Images) {
            // The result is a reference, so the null picture must outlive the call. It is not
            // stored in the glyph, where an empty _Pixmap goes on meaning not made yet.
            static const QPixmap cNo_Glyph;
            return cNo_Glyph;
        }
        xcGlyph._Pixmap = fGlyph_Images->F_Pixmap(xcGlyph._ImageIndex);
    }
    return *xcGlyph._Pixmap;
}
