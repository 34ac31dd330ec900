# fails with: is not a valid pattern
expect-match "(" node-count
