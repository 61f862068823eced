/*
 * Defines the single function the zip module exports, which hands the program a constant table of
 * libzip function addresses. The program finds it by name at run time and then makes its libzip
 * calls through the table's pointers.
 */
#include "platform/zip_library.h"

// The zip module's one entry: the table of the libzip functions the program calls.
extern "C" Q_DECL_EXPORT const TZip_Library* velnor_zip_library()
{
    // The entries are matched to the fields of TZip_Library by position, so both lists must keep
    // the same order. Swapping two functions of one signature, such as zip_error_init and
    // zip_error_fini, would still compile.
    static const TZip_Library library{
        &::zip_close,
        &::zip_discard,
        &::zip_error_code_system,
        &::zip_error_code_zip,
        &::zip_error_fini,
        &::zip_error_init,
        &::zip_error_init_with_code,
        &::zip_error_set,
        &::zip_error_strerror,
        &::zip_error_system_type,
        &::zip_error_to_data,
        &::zip_fclose,
        &::zip_file_add,
        &::zip_file_set_encryption,
        &::zip_file_strerror,
        &::zip_fopen_index,
        &::zip_fread,
        &::zip_get_error,
        &::zip_get_num_entries,
        &::zip_open,
        &::zip_open_from_source,
        &::zip_register_cancel_callback_with_state,
        &::zip_register_progress_callback_with_state,
        &::zip_set_default_password,
        &::zip_set_file_compression,
        &::zip_source_buffer_create,
        &::zip_source_close,
        &::zip_source_free,
        &::zip_source_function,
        &::zip_source_keep,
        &::zip_source_make_command_bitmap,
        &::zip_source_open,
        &::zip_source_read,
        &::zip_source_seek,
        &::zip_source_tell,
        &::zip_stat_index,
        &::zip_stat_init,
        &::zip_strerror,
    };
    return &library;
}
