#pragma once
// How the framework names and marks its components.
//
// The naming rule (the aName property of every control of the library): a component given the name "Domain" is
// named after its class without the leading "T", an underscore and the name with every blank written as "_"; a
// TvnEdit given "Domain" becomes "vnEdit_Domain", given "Host Name" it becomes "vnEdit_Host_Name". The class name
// is the component's Qt class name (its Q_OBJECT), so every control of the library declares Q_OBJECT.
//
// The Tag is the component's small integer mark of the original class library (0 unless set); for example a
// control tagged 99 is left out of the automatic tab order.

#include <QString>

class QObject;

// The naming rule: the value is trimmed; an empty value changes nothing and gives false. Otherwise the component's
// objectName becomes the rule's name and the result is true.
bool F_Set_Component_Name(QObject* xcComponent, const QString& xcValue);

// The name given to the rule: the objectName after the class-name prefix and its "_" (as many characters as the
// class name has), with every "_" read back as a blank.
QString F_Component_Name(const QObject* xcComponent);

int F_Tag(const QObject* xcComponent);
void P_Set_Tag(QObject* xcComponent, int xcTag);
