#pragma once
// One row per stored setting of a configuration record: the key (the field's own name), the field and its
// default, walked by one load loop and one save loop. A row may be read or written only while the record holds
// some values (the schedule's keys of one period type), judged on the record as loaded so far or as saved.

#include "core/enum_names.h"
#include "core/storage/settings_store.h"
#include "core/storage/sqlite_savepoint.h"

#include <QString>
#include <QTime>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The settings table of one configuration record. The store's reads and writes are one transaction: the rows a
// first start inserts, or a save updates, reach the file together with one sync, not one sync each. What is not
// kept when the store goes is undone.
class TSetting_Store
{
public:
    explicit TSetting_Store(TEnum_DB_Type xcDB_Type);

    // Keeps what the writes wrote; raises the engine's error, as a write does, when the file cannot take it.
    void P_Keep() { fTogether->P_Keep(); }
    // Keeps the rows the reads inserted; a file that cannot take them now (busy) keeps its defaults for a later
    // load, as a read that cannot insert does.
    void P_Keep_Defaults();

    // A read inserts the key's row when it is missing. A stored text that is no decimal integer, or no name of
    // the enumeration, reads as the default.
    template <class T>
    T F_Read(const QString& xcKey, const T& xcDefault)
    {
        if constexpr (std::is_same_v<T, QString>) {
            return fStore.F_Read(xcKey, xcDefault);
        } else if constexpr (std::is_same_v<T, bool>) {
            return fStore.F_Read(xcKey, xcDefault);
        } else if constexpr (std::is_same_v<T, QTime>) {
            return fStore.F_Read_Time(xcKey, xcDefault);
        } else if constexpr (std::is_enum_v<T>) {
            return F_Enum_Value<T>(fStore.F_Read(xcKey, F_Enum_Name(xcDefault)), xcDefault);
        } else {
            static_assert(std::is_integral_v<T>);
            return static_cast<T>(fStore.F_Read(xcKey, static_cast<int>(xcDefault)));
        }
    }

    // The store updates existing rows only, and some keys are read for some values alone (the minute of the
    // hourly backup, ...): each write makes its row first, so that a value chosen for the first time is kept.
    template <class T>
    void P_Write(const QString& xcKey, const T& xcValue)
    {
        fStore.F_Read(xcKey, QString());
        if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool>) {
            fStore.P_Write(xcKey, xcValue);
        } else if constexpr (std::is_same_v<T, QTime>) {
            fStore.P_Write_Time(xcKey, xcValue);
        } else if constexpr (std::is_enum_v<T>) {
            fStore.P_Write(xcKey, F_Enum_Name(xcValue));
        } else {
            static_assert(std::is_integral_v<T>);
            fStore.P_Write(xcKey, QString::number(static_cast<qint64>(xcValue)));
        }
    }

private:
    TvnSQLite_INI fStore;
    std::optional<TvnSQLite_Savepoint> fTogether;
};

template <class TRecord>
struct TSetting_Row
{
    using TCondition = bool (*)(const TRecord& xcRecord);

    QString _Key;
    std::function<void(TSetting_Store& xvStore, TRecord& xvRecord)> _Load;
    std::function<void(TSetting_Store& xvStore, const TRecord& xcRecord)> _Save;
    // nullptr: always.
    TCondition _Is_Read = nullptr;
    TCondition _Is_Written = nullptr;
};

template <class TRecord>
bool F_Never(const TRecord&)
{
    return false;
}

// The row of a field: its key, the field, the default (a value, or a function that gives it at load time), and
// when it is read and written.
template <class TRecord, class TField, class TDefault>
TSetting_Row<TRecord> F_Setting_Row(const char* xcKey, TField TRecord::*xcField, TDefault xcDefault,
                                    typename TSetting_Row<TRecord>::TCondition xcIs_Read = nullptr,
                                    typename TSetting_Row<TRecord>::TCondition xcIs_Written = nullptr)
{
    const QString key = QString::fromLatin1(xcKey);
    return {key,
            [key, xcField, xcDefault](TSetting_Store& xvStore, TRecord& xvRecord) {
                if constexpr (std::invocable<TDefault>) {
                    xvRecord.*xcField = xvStore.F_Read<TField>(key, xcDefault());
                } else {
                    xvRecord.*xcField = xvStore.F_Read<TField>(key, static_cast<TField>(xcDefault));
                }
            },
            [key, xcField](TSetting_Store& xvStore, const TRecord& xcRecord) {
                xvStore.P_Write<TField>(key, xcRecord.*xcField);
            },
            xcIs_Read, xcIs_Written};
}

template <class TRecord>
void P_Load_Setting_Rows(const std::vector<TSetting_Row<TRecord>>& xcRows, TEnum_DB_Type xcDB_Type,
                         TRecord& xvRecord)
{
    TSetting_Store store(xcDB_Type);
    for (const TSetting_Row<TRecord>& row : xcRows) {
        if (!row._Is_Read || row._Is_Read(xvRecord)) {
            row._Load(store, xvRecord);
        }
    }
    store.P_Keep_Defaults();
}

template <class TRecord>
void P_Save_Setting_Rows(const std::vector<TSetting_Row<TRecord>>& xcRows, TEnum_DB_Type xcDB_Type,
                         const TRecord& xcRecord)
{
    TSetting_Store store(xcDB_Type);
    for (const TSetting_Row<TRecord>& row : xcRows) {
        if (!row._Is_Written || row._Is_Written(xcRecord)) {
            row._Save(store, xcRecord);
        }
    }
    store.P_Keep();
}
