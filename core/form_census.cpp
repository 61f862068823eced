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
