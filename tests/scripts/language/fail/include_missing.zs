# fails with: include_missing.zs:2: cannot include (.*/)?fail/nowhere.zs: No such file or directory
include nowhere.zs
