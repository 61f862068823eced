/*
 * Builds the JSON texts sent to sibling programs, each an object with a single string member.
 */
#include "services/sibling_programs.h"

#include "core/formats/json_parser.h"

namespace {
QString F_Object_With_One_Member(const QString& xcName, const QString& xcValue)
{
    const std::unique_ptr<TJSON_Object> payload = TJSON_Object::F_Generate();
    payload->F_Add(xcName, xcValue);
    // The text is generated while payload still owns the object, which is freed on return.
    return TJSON::F_Generate_Text(payload.get());
}
}  // namespace

QString F_TTS_Payload(const QString& xcText)
{
    return F_Object_With_One_Member(QStringLiteral("Text"), xcText);
}

QString F_Web_Browser_Payload(const QString& xcURL)
{
    return F_Object_With_One_Member(QStringLiteral("URL"), xcURL);
}
