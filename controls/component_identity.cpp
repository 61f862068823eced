/*
 * Builds a component's objectName from its class and a given name, reads that name back out of it,
 * and keeps a small integer on the object as a dynamic Qt property.
 */
#include "controls/component_identity.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

namespace {
const char* const cTag_Property = "Tag";
}

bool F_Set_Component_Name(QObject* xcComponent, const QString& xcValue)
{
    const QString value = xcValue.trimmed();
    if (value.isEmpty() || !xcComponent) {
        return false;
    }
    const QString class_Name = QString::fromLatin1(xcComponent->metaObject()->className());
    QString name = value;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    xcComponent->setObjectName(class_Name.mid(1) + QLatin1Char('_') + name);
    return true;
}

QString F_Component_Name(const QObject* xcComponent)
{
    if (!xcComponent) {
        return QString();
    }
    // The dropped "T" and the added "_" cancel out, so the prefix is as long as the class name: 7
    // characters for both TvnEdit and "vnEdit_".
    const qsizetype prefix_Length = qstrlen(xcComponent->metaObject()->className());
    QString name = xcComponent->objectName().mid(prefix_Length);
    // A "_" in the given name is lost here: "a_b" comes back as "a b".
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

int F_Tag(const QObject* xcComponent)
{
    return xcComponent ? xcComponent->property(cTag_Property).toInt() : 0;
}

void P_Set_Tag(QObject* xcComponent, int xcTag)
{
    if (xcComponent) {
        xcComponent->setProperty(cTag_Property, xcTag);
    }
}
