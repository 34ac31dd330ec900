# fails with: keep_going.zs:7: expected "2" but got "1"
# fails with: keep_going.zs:9: expected output matching "nothing\+"
# fails with: ^2 expects failed:$
# fails with: ^after$
keep-going
create Box b
expect "2" node-count
expect "1" node-count
expect-match "nothing+" node-count
echo after
