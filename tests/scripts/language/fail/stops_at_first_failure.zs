# fails with: stops_at_first_failure.zs:4: expected "2" but got "0"
# never prints: ^after$
reset
expect "2" node-count
echo after
