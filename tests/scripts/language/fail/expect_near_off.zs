# fails with: \(word 2: 2.0000 is more than 0.01 from 2.1\)
create Box b 1 2 3
expect-near 0.01 "1 2.1 3" print b position
