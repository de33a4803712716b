// The names the version record uses, with the values Windows gives them, so
// the record compiles here without a Windows SDK.
#define VS_FFI_FILEFLAGSMASK 0x3FL
#define VOS__WINDOWS32 0x4L
#define VFT_APP 0x1L
#define VFT2_UNKNOWN 0x0L
