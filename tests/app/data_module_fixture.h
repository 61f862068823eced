#pragma once
// A data module on a fresh core folder in the test's temporary folder, freed after the test.

#include "app/data_module.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "tests/support/test_environment.h"
#include "tests/support/unix_time_at.h"

#include <gtest/gtest.h>
#include <utility>

namespace vntest {

class TData_Module_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        P_Use_Temp_Core_Folder();
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gCommon_Configuration = TRecord_Common_Configuration{};
    }
    void TearDown() override { P_Free_DM(); }

    TvnDM& F_Create_DM()
    {
        P_Free_DM();
        gvnDM = new TvnDM;
        return *gvnDM;
    }
    static void P_Free_DM() { delete std::exchange(gvnDM, nullptr); }
};

}  // namespace vntest
