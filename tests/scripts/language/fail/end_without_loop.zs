# fails with: end_without_loop.zs:2: "end" without a for-each
end
