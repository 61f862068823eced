// The JSON parser on any text. Oracle: a text the parser accepts is written back as a text that parses again and
// is written back unchanged (the written form is a fixed point), and writing never yields an empty text.

#include "core/formats/json_parser.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    QString error;
    const std::unique_ptr<TJSON_Base> value = TJSON::F_Parse_Text(vnfuzz::F_Text(xcData, xcSize), &error);
    if (!value) {
        return 0;
    }
    vnfuzz::P_Check(error.isEmpty(), "an accepted text reports no error");
    const QString written = TJSON::F_Generate_Text(value.get());
    vnfuzz::P_Check(!written.isEmpty(), "an accepted value is written as a non-empty text");
    const std::unique_ptr<TJSON_Base> reread = TJSON::F_Parse_Text(written, &error);
    if (!reread) {
        vnfuzz::P_Fail("the written text parses again", written, error);
    }
    vnfuzz::P_Check(reread->F_Self_Type() == value->F_Self_Type(), "the value keeps its type");
    vnfuzz::P_Check_Equal(written, TJSON::F_Generate_Text(reread.get()), "the written text is a fixed point");
    return 0;
}
