#if __has_include(<linux/close_range.h>)
#error "linux/close_range.h is still visible: the sysroot does not hide it"
#endif
