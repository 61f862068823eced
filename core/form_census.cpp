#include "core/form_census.h"

namespace {
TForm_Census gForm_Census = nullptr;
}

void P_Install_Form_Census(TForm_Census xcCensus)
{
    gForm_Census = xcCensus;
}

QList<QObject*> F_Screen_Forms()
{
    return gForm_Census ? gForm_Census() : QList<QObject*>();
}

bool F_Is_Child_Form_Shown()
{
    const QList<QObject*> forms = F_Screen_Forms();
    if (forms.size() < 2) {
        return false;
    }
    int framed = 0;
    for (QObject* form : forms) {
        if (form->findChild<QObject*>(QStringLiteral("vnForm_Main"))) {
            ++framed;
        }
    }
    return framed > 1;
}
