#pragma once
// The archive library's calls (libzip) that the zip archiver makes, as one table: the zip module (velnor_zip), the
// one part of the program that links libzip, hands it over when it is loaded on the first archive action, so that
// libzip and the libraries behind it are not loaded at every start. The program includes libzip's header for its
// types and constants alone. Each entry has the type of the libzip function of its name.

#include <QtGlobal>
#include <zip.h>

struct TZip_Library
{
    decltype(&::zip_close) zip_close;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_code_system) zip_error_code_system;
    decltype(&::zip_error_code_zip) zip_error_code_zip;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init) zip_error_init;
    decltype(&::zip_error_init_with_code) zip_error_init_with_code;
    decltype(&::zip_error_set) zip_error_set;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_error_system_type) zip_error_system_type;
    decltype(&::zip_error_to_data) zip_error_to_data;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_file_set_encryption) zip_file_set_encryption;
    decltype(&::zip_file_strerror) zip_file_strerror;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_error) zip_get_error;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_open) zip_open;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_register_cancel_callback_with_state) zip_register_cancel_callback_with_state;
    decltype(&::zip_register_progress_callback_with_state) zip_register_progress_callback_with_state;
    decltype(&::zip_set_default_password) zip_set_default_password;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create;
    decltype(&::zip_source_close) zip_source_close;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_source_function) zip_source_function;
    decltype(&::zip_source_keep) zip_source_keep;
    decltype(&::zip_source_make_command_bitmap) zip_source_make_command_bitmap;
    decltype(&::zip_source_open) zip_source_open;
    decltype(&::zip_source_read) zip_source_read;
    decltype(&::zip_source_seek) zip_source_seek;
    decltype(&::zip_source_tell) zip_source_tell;
    decltype(&::zip_stat_index) zip_stat_index;
    decltype(&::zip_stat_init) zip_stat_init;
    decltype(&::zip_strerror) zip_strerror;
};

// The zip module's exported function: its table, which lives as long as the module.
inline constexpr char cZip_Library_Function[] = "velnor_zip_library";
using TGet_Zip_Library = const TZip_Library* (*)();

// The table of the zip module, loaded on the first call; nullptr when the module is missing.
const TZip_Library* F_Zip_Library();
