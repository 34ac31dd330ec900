# Images through the bitmap manager: sizes and the true-colour type, a
# resized copy written as a 24-bit BMP and as PNG, and files that fail.
expect "640 480 7" bitmap-load ${ZT_EXAMPLES}/chessboard/left07.jpg
bitmap-resize ${ZT_EXAMPLES}/chessboard/left07.jpg 32 32 ${ZT_OUT}/host-thumb.bmp
expect "32 32 7" bitmap-load ${ZT_OUT}/host-thumb.bmp
# BITMAPFILEHEADER "BM", then at 28 the bits a pixel: 24.
expect "42 4d" file-bytes ${ZT_OUT}/host-thumb.bmp 0 2
expect "18 00" file-bytes ${ZT_OUT}/host-thumb.bmp 28 2
# 54 bytes of headers and 32 rows of 96 bytes.
expect "3126" file-size ${ZT_OUT}/host-thumb.bmp
bitmap-resize ${ZT_EXAMPLES}/chessboard/left07.jpg 160 120 ${ZT_OUT}/host-thumb.png
expect "160 120 7" bitmap-load ${ZT_OUT}/host-thumb.png
expect-error "README.md: not an image format" bitmap-load ${ZT_EXAMPLES}/chessboard/README.md
expect-error "cannot be opened" bitmap-load ${ZT_OUT}/no-such-picture.png
expect-error "no bitmap of 0 x 32" bitmap-resize ${ZT_EXAMPLES}/chessboard/left07.jpg 0 32 ${ZT_OUT}/never.bmp
expect-error "cannot be read" file-size ${ZT_OUT}/no-such-file
expect-error "has only 3126 bytes" file-bytes ${ZT_OUT}/host-thumb.bmp 4000
