/*
 * Hands out registry objects by type and reads single values through objects that live for one
 * call.
 */
#include "core/registry_functions.h"

#include "platform/registry_file.h"

std::unique_ptr<TvnRegistry> F_Create_vnRegistry(TEnum_Reg_Type xcReg_Type, const QString& xcProgram_Name,
                                                 const QString& xcForm_Name, const QString& xcComponent_Name)
{
    switch (xcReg_Type) {
    case TEnum_Reg_Type::rt_Basic_Configuration:
    case TEnum_Reg_Type::rt_Download:
        return nullptr;
    default:
        return std::make_unique<TvnRegistry>(xcReg_Type, xcProgram_Name, xcForm_Name, xcComponent_Name);
    }
}

QString F_Read_Registry(TEnum_Reg_Type xcReg_Type, const QString& xcName, const QString& xcDefault)
{
    const std::unique_ptr<TvnRegistry> registry = F_Create_vnRegistry(xcReg_Type);
    // The two types without an object arrive here as null, so the default must be given without a
    // read.
    return registry ? registry->F_Read(xcName, xcDefault) : xcDefault;
}

QString F_Read_Velnor_Folder()
{
    // Reads the file directly, since a TvnRegistry addresses only the family key or "Programs",
    // not "Common".
    return TRegistry_File().F_Read_Value(QStringLiteral("Software/Velnor/Common"), QStringLiteral("Velnor_Folder"))
        .value_or(QString());
}
