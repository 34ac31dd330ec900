# fails with: includes nested more than 32 deep
include include_itself.zs
