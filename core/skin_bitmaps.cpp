/*
 * Turns a resource name into a picture: the name is mapped to the one that is drawn, looked up in
 * a cache, and on a miss passed to the drawing function registered for it. Later requests get the
 * cached image, which QImage shares until someone changes it.
 */
#include "core/skin_bitmaps.h"

#include "core/errors.h"
#include "core/message_symbols.h"
#include "core/skin_pictures.h"

#include <QHash>

namespace {

using TPicture_Drawer = QImage (*)();

const QHash<QString, TPicture_Drawer>& F_Drawers()
{
    static const QHash<QString, TPicture_Drawer> drawers = {
        {QStringLiteral("RS_WHITE_SNOW_FOR_CHECKBOX"), &F_Draw_CheckBox_Strip},
        {QStringLiteral("RS_WHITE_SNOW_FOR_RADIOBUTTON"), &F_Draw_RadioButton_Strip},
        {QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_BUTTONS"), &F_Draw_Title_Buttons_Strip},
        {QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_LEFT"), &F_Draw_Title_Left},
        {QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_CENTER"), &F_Draw_Title_Center},
        {QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_RIGHT"), &F_Draw_Title_Right},
        {QStringLiteral("RS_MESSAGE_IMAGE"), &F_Draw_Message_Symbols},
    };
    return drawers;
}

// The dark skin borrows the white skin's pictures.
QString F_Drawn_Name(const QString& xcResource_Name)
{
    const QString dark_prefix = QStringLiteral("RS_DARK_NIGHT_");
    if (xcResource_Name.startsWith(dark_prefix)) {
        return QStringLiteral("RS_WHITE_SNOW_") + xcResource_Name.mid(dark_prefix.size());
    }
    return xcResource_Name;
}

}  // namespace

QImage F_Resource_Bitmap(const QString& xcResource_Name)
{
    static QHash<QString, QImage> drawn;
    // The cache is keyed by the mapped name, so both skins share one entry:
    // RS_DARK_NIGHT_FOR_CHECKBOX is stored as RS_WHITE_SNOW_FOR_CHECKBOX.
    const QString name = F_Drawn_Name(xcResource_Name);
    const auto cached = drawn.constFind(name);
    if (cached != drawn.cend()) {
        return *cached;
    }
    const TPicture_Drawer drawer = F_Drawers().value(name);
    // QHash::value gives a null pointer for an unregistered name; throwing here keeps unknown
    // names out of the cache.
    if (drawer == nullptr) {
        throw EvnError(QStringLiteral("Resource %1 not found").arg(xcResource_Name));
    }
    return *drawn.insert(name, drawer());
}
