#pragma once
// Whether a write of a file is refused whatever the writer's rights: the file carries the immutable or the
// append-only mark, or its file system is mounted read-only. Root meets the same refusal (EPERM, EROFS), so such a
// refusal is no matter of an account's rights.

// Whether the open file is so protected. A file system that keeps no marks counts only by its mount.
bool F_Is_Write_Protected(int xcDescriptor);

// The same for the file of the path. A file that this user may not open for reading counts only by its mount, a
// missing file by the mount of its folder.
bool F_Is_Write_Protected_Path(const char* xcd_File);
