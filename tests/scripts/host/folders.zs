# The folders plug-ins ask for by number, set to folders of the output so
# that the test leaves nothing elsewhere; Linux paths read back in their
# Windows form.
host-folder 9 ${ZT_OUT}/host-folders/settings
host-folder 12 ${ZT_OUT}/host-folders/cache
expect-match "Z:.*.host-folders.settings" host-folder 9
expect-match "Z:.*.host-folders.cache" host-folder 12
expect-error "no folder 3" host-folder 3
expect-error "needs a path" host-folder 9 ""
# A file where the folder should be: refused, the folder stays as it was.
host-folder 12 ${ZT_OUT}/host-folders/cache
expect-error "cannot be made as a folder" host-folder 12 ${ZT_EXAMPLES}/chessboard/left07.jpg/cache
expect-match "Z:.*.host-folders.cache" host-folder 12
# Nothing announced and nothing clicked yet; no plug-in thread runs.
expect "" image-folders
expect "0" panel-activations
wait-threads 0
