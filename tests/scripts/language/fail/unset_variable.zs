# fails with: unset_variable.zs:4: \$\{NOT_SET_ANYWHERE\} is not set
# never prints: ^after$
echo before
echo ${NOT_SET_ANYWHERE}
echo after
