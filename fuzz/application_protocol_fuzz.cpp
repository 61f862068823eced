// The family message record on any bytes. Oracle: only exactly 5,543 bytes give a record; a record written out
// is 5,543 bytes, and reading and writing those again changes nothing (the numbers and the event at once, the
// texts once they were cut to their fields); a payload split over the texts fits them, never grows and crosses
// the wire unchanged.

#include "fuzz/fuzz_support.h"
#include "services/application_protocol.h"

namespace {

bool F_Is_Same(const TRecord_Application_Protocol& xcA, const TRecord_Application_Protocol& xcB)
{
    return xcA._From_Application == xcB._From_Application && xcA._Event_ID == xcB._Event_ID &&
           xcA._Application_Event == xcB._Application_Event && xcA._X == xcB._X && xcA._Y == xcB._Y &&
           xcA._W == xcB._W && xcA._H == xcB._H && xcA._Text == xcB._Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    const QByteArray bytes = vnfuzz::F_Bytes(xcData, xcSize);
    const bool is_Record_Size = bytes.size() == cApplication_Protocol_Size;
    vnfuzz::P_Check(F_Application_Protocol_From_Bytes(bytes).has_value() == is_Record_Size,
                    "only exactly 5,543 bytes give a record");

    // Short inputs are filled up with zeros, so that every input reaches the record's fields.
    QByteArray record_Bytes = bytes.left(cApplication_Protocol_Size);
    record_Bytes.append(cApplication_Protocol_Size - record_Bytes.size(), '\0');
    const std::optional<TRecord_Application_Protocol> record = F_Application_Protocol_From_Bytes(record_Bytes);
    vnfuzz::P_Check(record.has_value(), "5,543 bytes always give a record");

    const QByteArray written = F_Application_Protocol_Bytes(*record);
    vnfuzz::P_Check(written.size() == cApplication_Protocol_Size, "a record is written as 5,543 bytes");
    const std::optional<TRecord_Application_Protocol> reread = F_Application_Protocol_From_Bytes(written);
    vnfuzz::P_Check(reread.has_value(), "written bytes read back");
    vnfuzz::P_Check(reread->_Application_Event == record->_Application_Event && reread->_X == record->_X &&
                        reread->_Y == record->_Y && reread->_W == record->_W && reread->_H == record->_H,
                    "the event and the numbers read back unchanged");
    const QByteArray rewritten = F_Application_Protocol_Bytes(*reread);
    vnfuzz::P_Check(rewritten == written, "written bytes are a fixed point");
    vnfuzz::P_Check(F_Is_Same(*reread, *F_Application_Protocol_From_Bytes(rewritten)), "a reread record is stable");

    // The payload: the input's text split over the texts and joined again.
    TRecord_Application_Protocol payload_Record;
    const QString payload = vnfuzz::F_Text(xcData, xcSize);
    P_Set_Payload(payload_Record, payload);
    for (const QByteArray& text : payload_Record._Text) {
        vnfuzz::P_Check(text.size() <= 255, "every text fits its field");
    }
    const QString joined = F_Payload(payload_Record);
    vnfuzz::P_Check(joined.size() <= payload.size(), "the joined payload never grows");
    const std::optional<TRecord_Application_Protocol> sent =
        F_Application_Protocol_From_Bytes(F_Application_Protocol_Bytes(payload_Record));
    vnfuzz::P_Check_Equal(joined, F_Payload(*sent), "the payload crosses the wire unchanged");
    return 0;
}
