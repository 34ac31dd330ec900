echo ${ab} $$ "${c}x" \$
