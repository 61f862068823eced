// The privileged hosts writer's request reader on any text. Oracle: the text is read alike whole and in pieces (the
// section made while reading and the refusal are the same); a request that is read is its own text byte for byte,
// reads back from that text as the same request, and the section made while reading is the one its entries give.

#include "fuzz/fuzz_support.h"
#include "hosts_writer/hosts_request_reader.h"
#include "hosts_writer/hosts_write_request.h"

namespace {

bool F_Is_Same_Request(const THosts_Write_Request& xcOne, const THosts_Write_Request& xcOther)
{
    if (xcOne._Now_Text != xcOther._Now_Text || xcOne._Entries.size() != xcOther._Entries.size()) {
        return false;
    }
    for (std::size_t index = 0; index < xcOne._Entries.size(); ++index) {
        const THosts_Request_Entry& one = xcOne._Entries[index];
        const THosts_Request_Entry& other = xcOther._Entries[index];
        if (one._Is_Use != other._Is_Use || one._IP != other._IP || one._Host != other._Host) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    const QByteArray input = vnfuzz::F_Bytes(xcData, xcSize);
    const THosts_Request_Reading reading = F_Read_Hosts_Request(input);
    const THosts_Request_Section whole = F_Read_Hosts_Request_Section(input);
    vnfuzz::P_Check_Equal(reading._Refusal, whole._Refusal, "the entries and the section are refused alike");
    vnfuzz::P_Check(reading._Request.has_value() == whole._Section.has_value()
                        && whole._Refusal.isEmpty() == whole._Section.has_value(),
                    "a request is either read or refused with a reason");

    TvnHosts_Request_Reader pieces;
    const qsizetype piece_Size = 1 + input.size() % 13;
    for (qsizetype at = 0; at < input.size(); at += piece_Size) {
        pieces.F_Take(QByteArrayView(input).sliced(at, std::min(piece_Size, input.size() - at)));
    }
    vnfuzz::P_Check_Equal(whole._Refusal, pieces.F_Finish(), "the text in pieces is refused alike");
    if (!reading._Request) {
        return 0;
    }
    vnfuzz::P_Check(pieces.aSection() == *whole._Section, "the text in pieces gives the same section");
    vnfuzz::P_Check(*whole._Section == F_Hosts_Request_Section(*reading._Request),
                    "the section made while reading is the one the entries give");
    const QByteArray text = F_Hosts_Request_Text(*reading._Request);
    vnfuzz::P_Check(text == input, "a request read is its own text byte for byte");
    const THosts_Request_Reading again = F_Read_Hosts_Request(text);
    vnfuzz::P_Check(again._Request && F_Is_Same_Request(*again._Request, *reading._Request),
                    "the request's text reads back as the same request");
    vnfuzz::P_Check(F_Read_Hosts_Request_Section(text)._Section == whole._Section,
                    "the request's text gives the same section");
    return 0;
}
