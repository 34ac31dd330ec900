# Included by include.zs: sets a variable and includes a file of its own
# folder by a relative name.
let helped yes
let helper_folder ${script_folder}
include nested/deeper.zs
