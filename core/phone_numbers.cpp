#include "core/phone_numbers.h"

#include "core/configuration_records.h"

namespace {
// The setting holds the country and its code ("South Korea +82"); the code is the text after its last "+".
QString F_Default_Country_Code()
{
    const QString& setting = gCommon_Configuration._Default_Country_Phone_Code;
    return setting.mid(setting.lastIndexOf(QLatin1Char('+')) + 1);
}
}  // namespace

QString F_Remove_Default_Country_Code(const QString& xcPhone)
{
    const QString code = F_Default_Country_Code();
    if (!code.isEmpty() && xcPhone.startsWith(QLatin1Char('+')) && xcPhone.mid(1, 2) == code) {
        return xcPhone.mid(4);
    }
    return xcPhone;
}

QString F_Phone_Number_With_Hyphen(const QString& xcPhone)
{
    if (xcPhone.contains(QLatin1Char('-'))) {
        return xcPhone;
    }
    const qsizetype middle = xcPhone.size() == 10 ? 3 : 4;
    return xcPhone.left(3) + QLatin1Char('-') + xcPhone.mid(3, middle) + QLatin1Char('-') + xcPhone.mid(3 + middle);
}
