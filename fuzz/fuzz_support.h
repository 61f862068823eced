#pragma once
// What every fuzz target shares: a quiet, private environment (temporary HOME and XDG folders, messages counted
// instead of shown, a fixed clock) and the check that ends the run with a report when an oracle does not hold.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace vnfuzz {

// Prepares the environment once, before the first input (LLVMFuzzerInitialize, defined with it, calls it).
void P_Prepare_Environment();

// The fuzz target's own temporary folder, with "/" at the end.
QString F_Folder();

// How many messages the code under test has shown since the last call.
int F_Take_Message_Count();

// The input as bytes, and as text read as UTF-8.
QByteArray F_Bytes(const uint8_t* xcData, size_t xcSize);
QString F_Text(const uint8_t* xcData, size_t xcSize);

// Ends the run (libFuzzer then keeps the input) with the oracle that failed and the values it compared.
[[noreturn]] void P_Fail(const char* xcOracle, const QString& xcExpected = QString(),
                         const QString& xcActual = QString());

inline void P_Check(bool xcHolds, const char* xcOracle)
{
    if (!xcHolds) {
        P_Fail(xcOracle);
    }
}

inline void P_Check_Equal(const QString& xcExpected, const QString& xcActual, const char* xcOracle)
{
    if (xcExpected != xcActual) {
        P_Fail(xcOracle, xcExpected, xcActual);
    }
}

}  // namespace vnfuzz
