#pragma once
// The record of one hosts entry: an IPv4 address, a domain and whether the mapping is in use.

#include "core/data_classes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <limits>
#include <memory>
#include <typeinfo>
#include <utility>

// Bytes made from the record that holds them, kept so they are made once: bytes of their own, or a part of a store
// that many records share (a load keeps all its records' bytes in one). A copy of the record starts without them: a
// record is changed by replacing it with a changed copy, so the bytes are made again just for the records that
// changed.
class TKept_Bytes
{
public:
    TKept_Bytes() = default;
    TKept_Bytes(const TKept_Bytes& /*xcOther*/) {}
    TKept_Bytes& operator=(const TKept_Bytes& /*xcOther*/)
    {
        fStore.reset();
        fStart = 0;
        fSize = 0;
        return *this;
    }

    bool aIs_Kept() const { return fStore != nullptr; }
    // Valid while the record keeps them.
    QByteArrayView aBytes() const
    {
        return fStore ? QByteArrayView(*fStore).sliced(fStart, fSize) : QByteArrayView();
    }
    void P_Keep(QByteArray xcBytes)
    {
        const qsizetype size = xcBytes.size();
        P_Keep_Part(std::make_shared<const QByteArray>(std::move(xcBytes)), 0, size);
    }
    // The part of the shared store from xcStart, xcSize bytes long; a copy of its own for a part beyond the first
    // 4 GiB of a store, which the kept place cannot reach.
    void P_Keep_Part(std::shared_ptr<const QByteArray> xcStore, qsizetype xcStart, qsizetype xcSize)
    {
        if (xcStart + xcSize > qsizetype(std::numeric_limits<quint32>::max())) {
            P_Keep(QByteArrayView(*xcStore).sliced(xcStart, xcSize).toByteArray());
            return;
        }
        fStore = std::move(xcStore);
        fStart = static_cast<quint32>(xcStart);
        fSize = static_cast<quint32>(xcSize);
    }

private:
    std::shared_ptr<const QByteArray> fStore;
    quint32 fStart = 0;
    quint32 fSize = 0;
};

class TData_Host_Manager final : public TData_Work_Mother
{
public:
    QString _IP;
    QString _Domain;
    bool _Is_Use = false;
    // The entry's line of the hosts file, encoded, once it was written (app/hosts/hosts_file_writer.h). An entry of
    // the hosts list is never changed in place: the list replaces it with a changed copy.
    mutable TKept_Bytes _Hosts_Line;
};

// The record as a hosts entry; nullptr for another record or none. The entry class is final: a comparison of types
// tells what a dynamic_cast would, at a fraction of its cost on every entry of a large list.
inline const TData_Host_Manager* F_As_Host_Entry(const TData_Work_Mother* xcData)
{
    return xcData != nullptr && typeid(*xcData) == typeid(TData_Host_Manager)
               ? static_cast<const TData_Host_Manager*>(xcData)
               : nullptr;
}

// What the user enters for an entry in the add/modify dialog: the address and the domain.
struct TRecord_Host_Entry_Values
{
    QString _IP;
    QString _Domain;
};
