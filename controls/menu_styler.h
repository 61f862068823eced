#pragma once
// The look of the framework's menus: a white menu with a grey icon bar, blue-grey borders and gradients for the
// selected entry, the separators and the entries of the menu bar, the family's caption font, and the pictures of
// the check mark and of the sub-menu arrow. The scheme is the same under both program skins. A menu takes its look
// from the styler it is given (TvnPopUpMenu, TvnMainMenu); TvnMenu_Style paints it.

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <optional>

class TvnImageList;

// How a gradient runs: top to bottom, left to right, or from the middle out to both ends.
enum class TMenu_Gradient_Type { gtVertical, gtHorizontal, gtBoth };

struct TRecord_Menu_Icon_Bar
{
    QColor _Color, _ColorTo;
    QColor _CheckColor, _CheckColorTo;
    QColor _RadioColor, _RadioColorTo;
    QColor _CheckBorder, _RadioBorder;
    QColor _SeparatorColor;
};

struct TRecord_Menu_Selected_Item
{
    QColor _BorderColor;
    QColor _Color, _ColorTo;
    QColor _CheckColor, _CheckColorTo;
    QColor _RadioColor, _RadioColorTo;
    QColor _CheckBorder, _RadioBorder;
};

struct TRecord_Menu_Separator
{
    QColor _Color, _ColorTo;
    TMenu_Gradient_Type _GradientType = TMenu_Gradient_Type::gtVertical;
};

struct TRecord_Menu_Root_Item
{
    QColor _HoverColor, _HoverColorTo;
    QColor _SelectedColor, _SelectedColorTo;
    QColor _HoverBorderColor, _SelectedBorderColor;
};

class TvnMenuStyler : public QObject
{
    Q_OBJECT

public:
    // The styler with the framework's colour scheme.
    explicit TvnMenuStyler(QObject* xcOwner = nullptr);

    QString aName() const;
    void P_Set_Name(const QString& xcName);

    // The colours; callers may change them before giving the styler to a menu.
    QColor aBackground_Color;
    QColor aMenu_Border_Color;
    TRecord_Menu_Icon_Bar aIcon_Bar;
    TRecord_Menu_Selected_Item aSelected_Item;
    TRecord_Menu_Separator aSeparator;
    TRecord_Menu_Root_Item aRoot_Item;

    // The font names of the menu bar's entries, of the notes, of the side bar and of the menu entries; an empty
    // name keeps the menu's font.
    QString aRoot_Item_Font_Name;
    QString aNotes_Font_Name;
    QString aSide_Bar_Font_Name;
    QString aItem_Font_Name;
    // Gives the four fonts the name.
    void P_Set_Font_Names(const QString& xcFont_Name);

    // The pictures of a check mark and of a sub-menu arrow: the image list's pictures of the two indexes, each made
    // when it is first asked for (a theme may take long to find a picture, and the marks stand only in open menus).
    // Without an image list, or once it is gone, a null picture, which draws the program's own mark.
    void P_Set_Glyphs(const TvnImageList* xcImages, int xcImageIndex_For_Checked, int xcImageIndex_For_Root);
    const QPixmap& F_Check_Glyph() const;
    const QPixmap& F_SubMenu_Glyph() const;

private:
    struct TGlyph
    {
        int _ImageIndex = -1;
        mutable std::optional<QPixmap> _Pixmap;
    };
    const QPixmap& F_Glyph(const TGlyph& xcGlyph) const;

    QPointer<const TvnImageList> fGlyph_Images;
    TGlyph fCheck_Glyph;
    TGlyph fSubMenu_Glyph;
};
